// The about box: the program's name, version, date and icon.
#pragma once

#include <QDialog>

#include "ui_Nilf_About.h"

class TAboutBox : public QDialog, public Ui::AboutBox {
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Shows the box modally, centred on the screen; QDialog::Accepted when OK ends it.
    int ShowModal();

protected:
    void showEvent(QShowEvent* e) override;
};

// The about box, while it exists.
extern TAboutBox* AboutBox;
