#include "Wendor/number.h"
double _f_pi() { return 3.14159265358979323846; }
bool _f_iszero(double x) { return x <= WENDOR_ZERO && x >= -WENDOR_ZERO; }
int _f_round(double) { return 0; }
double _f_atan(double, double) { return 0.0; }
double _f_c_angle(double) { return 0.0; }
double _f_length(const double*, const double*, const double*, const double*) { return 0.0; }
int _DtoA(const double*, char* out, short) { if (out) *out = 0; return 0; }
double _AtoD(const char*) { return 0.0; }
