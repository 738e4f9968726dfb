/* Loads the package twice, uses it and drops it, saying what each step answered. */
names = 'dravlenLoadFuncs dravlenVersion dravlenIs20Running dravlenClose20 dravlenDropFuncs'
call RxFuncAdd 'dravlenLoadFuncs', 'dravinst', 'dravlenLoadFuncs'
say 'first load ['dravlenLoadFuncs()']'
say 'second load ['dravlenLoadFuncs()']'
say 'version' dravlenVersion()
say 'registered ['Registered(names)']'
say 'close20' dravlenClose20()
say 'drop ['dravlenDropFuncs()']'
say 'registered ['Registered(names)']'
exit 0

/* The names of the list that are registered. */
Registered: procedure
    parse arg names
    found = ''
    do i = 1 to words(names)
        if RxFuncQuery(word(names, i)) = 0 then found = found word(names, i)
    end
    return strip(found)
