// Layout files: the designer root folder, the names of layouts, reading and
// writing a layout with its picture.

#include "designer/Qvx_DlgDesignerData.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "platform/host/HostCommandLine.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const wchar_t* kCountKey = L"nrOfControls";

// The part of path below folder (both normalised), with '\' separators;
// false when path does not lie below folder.
bool relativeBelow(const Qvx_String& path, const Qvx_String& folder, Qvx_String& relative) {
    if (!core::pathStartsWith(path, folder, /*matchCase=*/false))
        return false;
    std::wstring p = core::normalizePath(path);
    std::wstring f = core::normalizePath(folder);
    if (!f.empty() && f.back() == L'/')
        f.pop_back();
    std::wstring rest = p.size() > f.size() ? p.substr(f.size() + 1) : std::wstring();
    // "sub\..\..\x" begins with the folder's text but lies outside it.
    for (std::size_t start = 0; start <= rest.size();) {
        std::size_t end = std::min(rest.find(L'/', start), rest.size());
        if (rest.compare(start, end - start, L"..") == 0)
            return false;
        start = end + 1;
    }
    for (wchar_t& c : rest)
        if (c == L'/')
            c = L'\\';
    relative = Qvx_String(rest);
    return true;
}

bool isSameFile(const Qvx_String& a, const Qvx_String& b) {
    std::error_code error;
    return std::filesystem::equivalent(core::hostPath(a), core::hostPath(b), error);
}

bool isFile(const Qvx_String& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(core::hostPath(path), error);
}

} // namespace

Qvx_String getDesignerRootFolder() { return gSettings.libDir() + L"Dialog Templates\\Dialog Design\\"; }

void getModuleImages(Qvx_StringArray& names) {
    Qvx_String root = getDesignerRootFolder();
    Qvx_StringArray paths;
    ObjectExportFindFilesRecursive(root, L"*.txt", paths);
    Qvx_StringArray found;
    for (const Qvx_String& path : paths) {
        Qvx_String relative;
        if (relativeBelow(path, root, relative))
            found.append(removeExtension(relative));
    }
    names = found;
}

bool Qvx_DlgDesignerData::getNameFromFile(const Qvx_String& path, Qvx_String& name) const {
    Qvx_String relative;
    if (!relativeBelow(path, getDesignerRootFolder(), relative))
        return false;
    name = removeExtension(relative);
    return true;
}

bool Qvx_DlgDesignerData::readFromFile(const Qvx_String& path, bool withPicture) {
    Qvx_String name;
    if (!isFile(path) || !getNameFromFile(path, name))
        return false;
    Qvx_PropertiesList list;
    if (!list.readFromFile(path))
        return false;
    int count = 0;
    list.getProperty(kCountKey, count);
    if (count > kMaxControls)
        return false;
    m_name = name;
    m_fileEncoding = list.encoding();
    m_controls.resize(0);
    for (int i = 0; i < count; ++i) {
        Qvx_DesignerControl control;
        control.getFromPropList(list, i);
        append(control);
    }
    if (withPicture) {
        releasePicture();
        attachBitmap(changeExtension(path, L"bmp"));
    }
    return true;
}

bool copyLayoutPicture(const Qvx_String& source, const Qvx_String& target) {
    if (core::copyFile(source, target, /*overwrite=*/true))
        return true;
    acutPrintf(L"Picture not copied to %s\n", target.c_str());
    return false;
}

bool Qvx_DlgDesignerData::writeToFile(const Qvx_String& path) {
    // A file that readFromFile would refuse is not written, nor a layout
    // that would be its own picture.
    if (m_controls.length() > kMaxControls || core::samePath(path, changeExtension(path, L"bmp"), /*matchCase=*/false))
        return false;
    Qvx_String oldName = m_name;
    if (!getNameFromFile(path, m_name))
        return false;
    getSizeFromAllControls();
    Qvx_String folder;
    if (getPath(path, folder))
        ObjectExportCreateDirectory(folder);
    Qvx_PropertiesList list;
    list.setEncoding(m_fileEncoding);
    list.setProperty(kCountKey, m_controls.length());
    for (int i = 0; i < m_controls.length(); ++i)
        m_controls[i].setToPropList(list, i);
    if (!list.writeToFile(path)) {
        m_name = oldName; // nothing was saved under the new name
        return false;
    }
    // The picture follows only a layout that was written, so that a failed
    // save leaves the previous layout with its own picture. A failed copy
    // does not undo the save: the layout keeps the picture it had there.
    Qvx_String oldPicture = getDesignerRootFolder() + oldName + L".bmp";
    Qvx_String newPicture = changeExtension(path, L"bmp");
    if (isFile(oldPicture) && !isSameFile(oldPicture, newPicture))
        copyLayoutPicture(oldPicture, newPicture);
    return true;
}
