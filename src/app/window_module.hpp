#pragma once

// The one function the window module (window_module.cpp) exports: opens the main
// window and runs it until the program ends; returns the exit code.
namespace azelo {

using WindowEntry = int (*)(int argc, char** argv);
inline constexpr const char* kWindowEntryName = "azelo_run_window";

}  // namespace azelo
