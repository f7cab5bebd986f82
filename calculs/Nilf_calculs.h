// Fractions of natural numbers, and the fraction being decomposed.
#pragma once

#include "Nilf_naturels.h"

// A numerator and a denominator. Built from two numbers whose digits it shares;
// assignment copies the members one by one, numerator first.
struct TFraction {
    Naturel Num;
    Naturel Den;
};

// What remains to be written as unit fractions: set by the UI thread before a
// run starts, then read and rewritten by the worker alone until the run ends.
// Between runs it keeps the remainder left by the last step. Starts as 0/0.
extern TFraction FractionCourante;
