// Drawing or measuring a character that the font lacks (the control characters of Code 93 full
// ASCII) makes Qt look up fallback fonts through fontconfig. Qt hands those patterns back only
// when its font engines go away, which the graphics layer's application object, destroyed during
// static destruction, does not bring about; LeakSanitizer would report them at exit. The
// project's own code never calls fontconfig, so only leaks that pass through it are suppressed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
