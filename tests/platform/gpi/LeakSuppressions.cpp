// fontconfig loses a few hundred bytes while it parses its configuration files at the first font lookup of
// a process; no caller can free them, so the leak checker is told to ignore them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
