// Under the leak checker of the sanitizer build: fontconfig stores the links
// inside its patterns as offsets, which the checker cannot follow, so what it
// allocates for the process-long font configuration looks lost at exit. Every
// program that paints text links this library, so the suppression lives here.

#if defined(QVX_SANITIZED)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
