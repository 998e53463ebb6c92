// Built into every program of a sanitizer build.
//
// The sanitizer runtime of this compiler loses track of the dynamic thread-local storage of
// libraries that Qt loads (a fallback font is enough), and LeakSanitizer then crashes at exit:
// it is told to leave that storage alone.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// Fontconfig leaks a little of what it reads of its configuration when the user's cache folder
// lies deep (with $TMPDIR 80 bytes deep, the tests' cache folder does): a leak of that library's
// own, which LeakSanitizer is told to leave out.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
