// Measuring a text with a character that the font has no glyph for (a control character of a
// Code 128 text) makes Qt look up fallback fonts through fontconfig, which keeps what it found
// until the process ends: about 25 KB once per process, however many texts are measured.
// LeakSanitizer reads its suppressions from this hook, so that only that cache is left out.

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
