// The running system's figures on Windows, in the shape the shared computation
// reads (Nilf_memoire.cpp):
// - "/proc/meminfo": MemAvailable is the smaller of the physical memory the
//   system can still give (GlobalMemoryStatusEx's ullAvailPhys) and what its
//   commit limit leaves (ullAvailPageFile), past which an allocation fails;
// - the address-space limit: when the process runs in a job with a memory
//   limit, the bytes its own commit may reach: the process's limit, and the
//   job's limit less what the job's other processes have committed;
// - "/proc/self/status": VmSize is the process's commit (PrivateUsage), the
//   figure both job limits count;
// - no control groups.
#include "Nilf_memoire.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>

namespace {

using u64 = std::uint64_t;

std::string Kio(u64 octets)
{
    return std::to_string(octets / 1024) + " kB\n";
}

std::optional<u64> EngageParLeProcessus()
{
    PROCESS_MEMORY_COUNTERS_EX c{};
    c.cb = sizeof c;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&c), sizeof c))
        return std::nullopt;
    return c.PrivateUsage;
}

std::optional<std::string> Lire(const std::string& chemin)
{
    if (chemin == "/proc/meminfo") {
        MEMORYSTATUSEX m{};
        m.dwLength = sizeof m;
        if (!GlobalMemoryStatusEx(&m))
            return std::nullopt;
        return "MemAvailable: " + Kio(std::min<u64>(m.ullAvailPhys, m.ullAvailPageFile));
    }
    if (chemin == "/proc/self/status") {
        const std::optional<u64> engage = EngageParLeProcessus();
        return engage ? std::optional<std::string>("VmSize: " + Kio(*engage)) : std::nullopt;
    }
    return std::nullopt;
}

// JobObjectMemoryUsageInformation (Windows 8 and later), which MinGW's headers lack.
struct TUsageJob {
    ULONG64 JobMemory;
    ULONG64 PeakJobMemoryUsed;
};
constexpr auto ClasseUsageJob = static_cast<JOBOBJECTINFOCLASS>(28);

std::optional<u64> LimiteDuJob()
{
    // A null handle: the job of the calling process; the call fails outside any job.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION j{};
    if (!QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &j, sizeof j, nullptr))
        return std::nullopt;
    const DWORD drapeaux = j.BasicLimitInformation.LimitFlags;
    std::optional<u64> limite;
    if (drapeaux & JOB_OBJECT_LIMIT_PROCESS_MEMORY)
        limite = j.ProcessMemoryLimit;
    if (drapeaux & JOB_OBJECT_LIMIT_JOB_MEMORY) {
        // The job's limit as a bound on this process's commit: less what the others hold.
        // Without the job's figure (older systems), the process is taken as the job's only one.
        const u64 propre = EngageParLeProcessus().value_or(0);
        TUsageJob u{};
        const u64 autres = QueryInformationJobObject(nullptr, ClasseUsageJob, &u, sizeof u, nullptr)
                                   && u.JobMemory > propre
                               ? u.JobMemory - propre
                               : 0;
        const u64 pourLeProcessus = j.JobMemoryLimit > autres ? j.JobMemoryLimit - autres : 0;
        limite = std::min(limite.value_or(UINT64_MAX), pourLeProcessus);
    }
    return limite;
}

}  // namespace

const TSourcesMemoire& SourcesSysteme()
{
    static const TSourcesMemoire sources{Lire, LimiteDuJob};
    return sources;
}
