// Linked into the programs of the sanitizer build.

// A graphics driver keeps memory in its globals, which would look leaked once the driver was unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

// SDL leaves D-Bus running on purpose when it quits.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
