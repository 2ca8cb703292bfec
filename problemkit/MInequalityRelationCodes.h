#pragma once

// A random order relation of the inequalities: 40 <, 60 <=, 50 > or 70 >=, equally likely.
int getRandInequalityRelationCode();
