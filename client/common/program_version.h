#pragma once

// Version texts of the program, shown by "--version" and logged at start-up.
inline constexpr char velquor_program_version[] = "5.23.2";
inline constexpr char velquor_build_type[] = "Release";
