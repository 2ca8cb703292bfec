#pragma once

// The program's start-up beyond the global object: g.init() first, then the services of the layers above
// the document, which g cannot reach from where it lives.
void initApplicationServices();
