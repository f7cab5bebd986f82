// The greatest common divisor and the inverse modulo a number, by Euclid's
// algorithm on the library's division.
#pragma once

#include "Nilf_naturels.h"

// gcd(a, b), normalised; gcd(a, 0) = a, gcd(0, 0) = 0. Neither operand is
// changed. Euclid's algorithm: u = q v + r, 0 <= r < v, gcd(u, v) = gcd(v, r);
// the remainders fall at least by half every two steps, so at most about
// 4.8 steps per decimal digit of the shorter operand, each a division
// (Diviser) of the two current remainders: O(n^2) for n digits in all, since
// a division costs about the quotient's digits times the divisor's. A stop
// (ArretDemande) is seen between two steps and inside a long one.
Naturel Pgcd(const Naturel& a, const Naturel& b);

// The x with a x = 1 (mod m), 0 <= x < m, when gcd(a, m) = 1 and m >= 2:
// true, and `inverse` receives it. False (inverse unchanged) when a and m
// share a factor, or m < 2. By the extended algorithm: each remainder
// r_i = (-1)^(i+1) t_i a (mod m), with t_0 = 0, t_1 = 1 and
// t_(i+1) = t_(i-1) + q_i t_i, so that the t_i are naturals, below m; the
// inverse is t_k or m - t_k at the remainder r_k = 1, as k is odd or even.
// The cost of Pgcd, and a product q_i t_i per step.
bool InverseModulo(const Naturel& a, const Naturel& m, Naturel& inverse);
