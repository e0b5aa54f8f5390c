#include "chart/chart_regions.h"
