// Qt Quick keeps caches (pixmaps, textures, glyphs, shader programs) and Mesa and fontconfig keep theirs
// until the process ends; the leak checker of the sanitizer build would report them as ours. Tests that show
// Qt Quick windows link this file; the Qt-free libraries' tests keep the full leak check.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libQt6Gui\n"
           "leak:libQt6Quick\n"
           "leak:libQt6QuickControls2\n"
           "leak:libQt6QuickTemplates2\n"
           "leak:libQt6Qml\n"
           "leak:libQt6OpenGL\n"
           "leak:libfontconfig\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n";
}
