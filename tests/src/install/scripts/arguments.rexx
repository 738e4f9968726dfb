/* Calls each function with one argument: every such call is incorrect (REXX error 40). */
names = 'dravlenLoadFuncs dravlenVersion dravlenIs20Running dravlenClose20 dravlenDropFuncs'
call RxFuncAdd 'dravlenLoadFuncs', 'dravinst', 'dravlenLoadFuncs'
call dravlenLoadFuncs
do i = 1 to words(names)
    say word(names, i) CallWithOneArgument(word(names, i))
end
say 'still registered:' (RxFuncQuery('dravlenVersion') = 0)
call dravlenDropFuncs
exit 0

CallWithOneArgument: procedure
    signal on syntax name Incorrect
    interpret 'answer =' arg(1)"('x')"
    return 'returned' answer
Incorrect:
    return 'error' rc
