// The settings kept between runs: loaded into the main window when it is
// created, saved from it when it closes. Both reach the window through
// settingsWindow and show no message of their own; a save that fails
// raises StoreError for the error box.
#pragma once

namespace zensurex {

// Sets the stored values into the controls as the user would, then
// the grade at 50 % into MiddleGradeText and the print size into PrintSize.
// When the store cannot be opened, the controls keep their design values,
// the grade is "4+ " and the print size 1.
void LoadSettings();

// Copies edtMiddle into MiddleGradeText and stores every value. A store
// that cannot be written is left as it was and StoreError is raised; the
// window shows it and closes as usual.
void SaveSettings();

} // namespace zensurex
