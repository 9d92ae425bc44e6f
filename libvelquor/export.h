#pragma once

// Symbols of libvelquor are hidden unless marked: VELQUOR_API marks the classes and functions
// that programs may use.
#if defined(_WIN32)
#if defined(VELQUOR_BUILDING_LIBRARY)
#define VELQUOR_API __declspec(dllexport)
#else
#define VELQUOR_API __declspec(dllimport)
#endif
#else
#define VELQUOR_API __attribute__((visibility("default")))
#endif

#define VELQUOR_EXTERN_C extern "C" VELQUOR_API
