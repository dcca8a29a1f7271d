#include "data/DataFactory.h"
