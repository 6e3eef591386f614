// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "tavrel/version.h"

namespace tavrel {

std::string workDirFrom(std::string currentDirectory)
{
    // An empty path also takes the separator and becomes "/", while a path already ending in '/'
    // is returned unchanged, so no separator is ever doubled: "/srv/data" gives "/srv/data/".
    if (currentDirectory.empty() || currentDirectory.back() != '/')
        currentDirectory += '/';
    return currentDirectory;
}

Settings startupSettings(const std::string& currentDirectory)
{
    Settings settings;  // Find Factors, 1000 multiples in steps of 1, no range
    // The work folder is the only field set here; every other field keeps what Settings gives on
    // construction.
    settings.workDir = workDirFrom(currentDirectory);
    return settings;
}

AboutValues startupAboutValues()
{
    AboutValues values;
    values.helpId = 2;
    values.date = "20th December 2002";
    values.name = "Tavrel";
    values.version = std::string(kVersion);
    return values;
}

}  // namespace tavrel
