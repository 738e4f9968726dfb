// Sanitizer settings for every test and benchmark program (linked into each by cmake/Testing.cmake) and
// for the desktop host.
//
// The signal bridge installs its own SIGSEGV/SIGBUS handlers, so the address sanitizer must let it.
// Two libraries keep memory to the end of the process that no caller can free: fontconfig (parsing its
// configuration at the first font lookup) and the REXX interpreter. An X connection that broke cannot be
// closed (every Xlib call on it ends the process), so what Xlib and xcb allocated for it stays.
extern "C" const char* __asan_default_options() {
    return "allow_user_segv_handler=1:detect_leaks=1";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libregina.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n";
}
