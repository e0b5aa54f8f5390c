#include "search/search_table.h"
