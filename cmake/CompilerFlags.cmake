# Warnings as errors on our own code; sanitizers on request (make test turns them on).
option(DRAVLEN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_compile_options(-Wall -Wextra -Werror)

if(DRAVLEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The libFuzzer build (clang, its own build folder; see fuzz/): every object is instrumented for the
# fuzzer's coverage. The platform's message packers are constexpr functions that clang rejects as such.
option(DRAVLEN_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
if(DRAVLEN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -Wno-invalid-constexpr)
endif()
