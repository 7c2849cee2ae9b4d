// TEMPORARY development stand-in until platform/Wendor provides PT.
#pragma once
struct PT { double x = 0, y = 0, z = 0; };
