#pragma once
// File services of the core module on Windows-style paths (see
// PathMapper.h for how they reach the host file system). Text files are
// read in any of the encodings TextCodec.h accepts and written as UTF-8;
// every write is atomic (AtomicFile.h). Failures return false and leave the
// output parameters unchanged.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

#include <ctime>

// Path text helpers; the extension is what follows the last point of the
// last component and is given without the point.
Qvx_String changeExtension(const Qvx_String& path, const Qvx_String& extension);
Qvx_String removeExtension(const Qvx_String& path);
// The last component; false when the path ends in a separator or is empty.
bool getFileName(const Qvx_String& path, Qvx_String& name);
// Everything up to and including the last separator; false without one.
bool getPath(const Qvx_String& path, Qvx_String& folder);

bool ObjectExportReadFile(const Qvx_String& path, Qvx_StringArray& lines);
// One line per entry, each ended by a line feed; no lines give an empty file.
bool ObjectExportWriteFile(const Qvx_String& path, const Qvx_StringArray& lines);

// Full paths (folder as given, with a separator, plus the name) of the files
// in folder whose names match pattern ('*' and '?', letter case ignored, as
// on the desktop platform), sorted by name. The recursive form lists a
// folder's files before those of its subfolders.
bool ObjectExportFindFiles(const Qvx_String& folder, const Qvx_String& pattern, Qvx_StringArray& paths);
bool ObjectExportFindFilesRecursive(const Qvx_String& folder, const Qvx_String& pattern, Qvx_StringArray& paths);

// Makes the folder and every missing folder above it; true when it exists afterwards.
bool ObjectExportCreateDirectory(const Qvx_String& folder);
// The file's last modification time.
bool ObjectExportGetFileTime(const Qvx_String& path, std::time_t& time);
bool deleteFile(const Qvx_String& path);

namespace core {

// Copies a file atomically; with overwrite false an existing target is kept and false returned.
bool copyFile(const Qvx_String& source, const Qvx_String& target, bool overwrite);
bool fileOrFolderExists(const Qvx_String& path);
// '*' and '?' matching without regard to case; "*.*" matches every name.
bool matchesPattern(const Qvx_String& name, const Qvx_String& pattern);

} // namespace core
