/* Asks twice whether release 2.0 runs: the first answer must leave no semaphore behind to sway the second. */
call RxFuncAdd 'dravlenLoadFuncs', 'dravinst', 'dravlenLoadFuncs'
call dravlenLoadFuncs
say dravlenIs20Running() dravlenIs20Running()
call dravlenDropFuncs
