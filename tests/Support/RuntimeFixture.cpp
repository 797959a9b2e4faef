#include "Support/RuntimeFixture.h"
