#include "elements/element_catalogue.h"
