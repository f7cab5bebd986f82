// Storage of the memo's text: n UTF-16 code units, not initialised. A large
// buffer is mapped with all its pages made at once, which costs far less than
// taking one page fault after another while a long result is copied in.
#pragma once

#include <cstddef>
#include <utility>

class TTampon {
public:
    TTampon() = default;
    // peupler: a mapped buffer gets all its pages at once; otherwise each page is made when
    // first written (which spreads the cost over a long append made in slices).
    explicit TTampon(std::size_t n, bool peupler = true);
    ~TTampon();
    TTampon(TTampon&& autre) noexcept { *this = std::move(autre); }
    TTampon& operator=(TTampon&& autre) noexcept;
    TTampon(const TTampon&) = delete;
    TTampon& operator=(const TTampon&) = delete;

    char16_t* get() const { return Donnees; }
    // Grows a mapped buffer to n code units in place or by moving its pages, its content
    // kept at the same offsets and nothing copied; false (the buffer unchanged) when it is
    // not mapped or the system refuses.
    bool Agrandir(std::size_t n);

    // For tests: from now on a buffer of more than `octets` bytes is refused with
    // std::bad_alloc, as when memory is exhausted (SIZE_MAX: no limit, the default).
    static void RefuserAuDela(std::size_t octets);
    explicit operator bool() const { return Donnees != nullptr; }

private:
    void Liberer();

    char16_t* Donnees = nullptr;
    std::size_t Octets = 0;
    bool Projete = false; // mapped rather than from the heap
};
