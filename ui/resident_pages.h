#pragma once

#include <QResource>

namespace ui {

// Gives back the whole pages of the program's image that hold one built-in file, once what
// the file holds has been read into the structures that use it. The pages stay in the page
// cache; mapped, they would count against the program for as long as it runs, and a later
// reading maps them in again. A compressed file, read onto the heap, and a system without
// such a request are left as they are.
void giveFilePagesBack(const QResource& file);

}  // namespace ui
