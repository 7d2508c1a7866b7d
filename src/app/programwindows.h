#pragma once

class WindowRegistry;

// Registers every window of the program with the registry: the launcher "main", the splash
// window "about", and the windows they open.
void registerProgramWindows(WindowRegistry &registry);
