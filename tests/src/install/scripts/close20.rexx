/* Run inside the process that hosts the desktop: loads the package from the module file given as the
   argument, closes release 2.0 and returns what dravlenClose20 answered. */
parse arg module
call RxFuncAdd 'dravlenLoadFuncs', module, 'dravlenLoadFuncs'
call dravlenLoadFuncs
answer = dravlenClose20()
call dravlenDropFuncs
return answer
