#include "element_window/element_placement.h"
