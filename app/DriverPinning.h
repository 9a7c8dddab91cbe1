#pragma once

#include <dlfcn.h>
#include <link.h>

#include <cstring>

// Keeps the loaded OpenGL drivers mapped past the application's end: the
// display's closing unloads them, and the leak checker then cannot name the
// drivers' own allocations to suppress them. Called as the application ends;
// the project's own code is not in these libraries, so no leak of its own is
// hidden.
inline void PinOpenGLDrivers()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*)
        {
            if (info->dlpi_name &&
                (std::strstr(info->dlpi_name, "_dri.so") || std::strstr(info->dlpi_name, "libgallium")))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
