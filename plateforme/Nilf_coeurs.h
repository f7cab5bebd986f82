// How many cores this process may keep busy at once.
#pragma once

#include <optional>
#include <string_view>

// The processors of the process's affinity mask (sched_getaffinity), lowered
// to the CPU quota of its control group when one is set (cgroup v2 cpu.max,
// or v1 cpu.cfs_quota_us over cpu.cfs_period_us, rounded up); the machine's
// count where the system gives neither. On Windows the processors of the
// process's affinity mask (GetProcessAffinityMask). At least 1. Reads a few
// small files: callers keep the answer.
unsigned CoeursDisponibles();

// The cores a quota allows, from the text of a cgroup v2 cpu.max file
// ("max 100000", "150000 100000") or from the v1 quota and period texts
// given as "QUOTA PERIOD" ("-1 100000" when unset): nothing when there is no
// quota or the text is not understood, otherwise ceil(quota / period) >= 1.
std::optional<unsigned> CoeursDuQuota(std::string_view texte);
