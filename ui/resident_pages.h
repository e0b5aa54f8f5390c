#pragma once

#include <QString>

namespace ui {

// Gives back the whole pages of the program's image that hold the files under a folder of
// built-in files, and the bytes between them, once what the files hold has been read into the
// structures that use it: the files of one resource lie one after the other in the image, and
// the pages between two of them hold only their sizes. The pages stay in the page cache;
// mapped, they would count against the program for as long as it runs, and a later reading
// maps them in again. Compressed files, read onto the heap, are left out, and files that do
// not lie together are given back one by one. Where the system has no such request it does
// nothing.
void giveFolderPagesBack(const QString& folder);

}  // namespace ui
