// The project record as it is built: version 1, every path empty, the
// reserved blocks zero.
#include "editor/level_project.h"

CLevelProject::CLevelProject()
    : version(LEVEL_PROJECT_VERSION),
      landFile{},
      objectFile{},
      projectFolder{},
      landFolder{},
      objectFolder{},
      sparePaths{},
      reserved{} {}
