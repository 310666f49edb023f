// The lot's boards and building state models: the development, post-production
// and release boards, the soundstage's signs and shooting-week counter, the
// development area's status models, refreshed whenever the film or the week
// changes.
#pragma once

// The boards and building models from the current film (the screens' entry).
void REFRESH_FILM_BOARDS();
// The shooting-week counter of the soundstage for a player film.
void SHOW_SHOOTING_WEEKS();
// The soundstage signs and the development area's status models.
void UPDATE_ZONE_SIGNS();
void REFRESH_ZONE_SIGNS();
// The development area's status models from the current film's screenwriter
// and director (also when either finishes a walk on the lot).
void UPDATE_ZONE2_STATUS_MODELS();
// Hides the development progress panel drawn with screen sprites (72, 80..86,
// 90..96, 100..106): the top bar's new-film button.
void HIDE_DEVELOPMENT_PROGRESS_PANEL();
