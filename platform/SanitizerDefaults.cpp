// Built into every program of a sanitizer build.
//
// The sanitizer runtime of this compiler loses track of the dynamic thread-local storage of
// libraries that Qt loads (a fallback font is enough), and LeakSanitizer then crashes at exit:
// it is told to leave that storage alone.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
