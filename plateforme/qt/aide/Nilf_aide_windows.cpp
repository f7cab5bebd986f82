// Help on Windows: the table of contents of the help file in the system's HTML
// Help viewer, HtmlHelpW of hhctrl.ocx, loaded on the first request (as the
// system's own programs do: there is no import library to link against).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <windows.h>

#include "Nilf_aide_systeme.h"

namespace {

// From htmlhelp.h.
constexpr UINT HH_DISPLAY_TOC = 0x0001;
constexpr UINT HH_CLOSE_ALL = 0x0012;
using THtmlHelpW = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);

class TAideWindows : public TAfficheurAide {
public:
    ~TAideWindows() override
    {
        if (FHtmlHelp)
            FHtmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
        if (FBibliotheque)
            FreeLibrary(FBibliotheque);
    }

    bool AfficherSommaire(const QString& chemin) override
    {
        if (!QFileInfo(chemin).isFile() || !Charger())
            return false;
        // The viewer's window belongs to the program's active window, in front of it.
        const QWidget* active = QApplication::activeWindow();
        const HWND proprietaire = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
        const std::wstring nom = QDir::toNativeSeparators(chemin).toStdWString();
        return FHtmlHelp(proprietaire, nom.c_str(), HH_DISPLAY_TOC, 0) != nullptr;
    }

private:
    bool Charger()
    {
        if (!FBibliotheque) {
            FBibliotheque = LoadLibraryW(L"hhctrl.ocx");
            if (!FBibliotheque)
                return false;
            FHtmlHelp = reinterpret_cast<THtmlHelpW>(
                reinterpret_cast<void*>(GetProcAddress(FBibliotheque, "HtmlHelpW")));
        }
        return FHtmlHelp != nullptr;
    }

    HMODULE FBibliotheque = nullptr;
    THtmlHelpW FHtmlHelp = nullptr;
};

}  // namespace

std::unique_ptr<TAfficheurAide> AfficheurAideSysteme()
{
    return std::make_unique<TAideWindows>();
}
