/* Dravlen installation: loads the DRAVINST functions, tells the release being installed, closes a
   running copy of the earlier release 2.0 and drops the functions again.
   Run it as   regina ./install.rexx   with libdravinst.so on the dynamic loader's search path. */
if RxFuncQuery('dravlenLoadFuncs') then
    if RxFuncAdd('dravlenLoadFuncs', 'dravinst', 'dravlenLoadFuncs') <> 0 then do
        say 'The DRAVINST package (libdravinst.so) was not found.'
        exit 1
    end
failure = dravlenLoadFuncs()
if failure <> '' then do
    say 'The installation functions could not be registered (return code and function:' failure')'
    exit 1
end

say 'Installing Dravlen' dravlenVersion()
status = CloseEarlierRelease()
call dravlenDropFuncs
exit status

/* Closes release 2.0 if it runs; 0 when it does not run (any more), 2 when it is still running. */
CloseEarlierRelease:
    if \dravlenIs20Running() then do
        say 'No earlier release of Dravlen is running.'
        return 0
    end
    say 'Dravlen 2.0 is running; asking it to close.'
    call dravlenClose20
    if dravlenIs20Running() then do
        say 'Dravlen 2.0 is still running. Close it yourself, then run the installation again.'
        return 2
    end
    say 'Dravlen 2.0 has been closed.'
    return 0
