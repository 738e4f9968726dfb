/* Loads a package that could not learn its own path: every call is refused and nothing is registered. */
call RxFuncAdd 'dravlenLoadFuncs', 'dravinst', 'dravlenLoadFuncs'
signal on syntax
call dravlenLoadFuncs
say 'loaded'
exit 0

syntax:
    say 'error' rc
    say 'registered:' (RxFuncQuery('dravlenVersion') = 0)
    exit 0
