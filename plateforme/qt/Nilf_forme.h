// What a form built from its Designer description needs before it is shown, so
// that it looks as described:
// - fonts given by their pixel height: a widget whose dynamic property
//   "hauteurPolice" is -n gets a font n pixels high (the description's point
//   size is only what a designer shows); fonts missing on the machine are
//   replaced by the nearest one at hand;
// - labels sized to their text unless they wrap words (auto-sized labels);
// - the button-face colour as background of the widgets whose dynamic property
//   "fondBouton" is true.
#pragma once

class QWidget;

void PreparerForme(QWidget* forme);
