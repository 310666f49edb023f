// The hiring rules: whether a director, screenwriter, lead actor or actress,
// director of photography, editor or composer takes a film, whether a film
// format may be chosen, and a lead's asking fee and answer to a money offer.
// Each rule is a decision over the game tables; an accepting rule books the
// person's fee into the film's outgoings of this week (never checking cash).
// A refusal sets g_refusalReason and g_refusalPerson and books nothing. Rival
// companies' films (owner not 0) are always accepted.
//
// A film or person index outside its table names nobody: every rule then
// refuses (0, REPLY_NONE for the offer answers, 0 for the sums and the asking
// fee), books nothing and leaves g_refusalReason and g_refusalPerson alone.
#pragma once

#include <cstdint>

#include "game/codes.h"

// The reason of the last refusal (codes are per rule and overlap) and the
// person its message names. A later acceptance leaves both as they were.
extern int32_t g_refusalReason;
extern int32_t g_refusalPerson;

// 1 where a film format may not be used for a grade: [FORMAT_*][GRADE_*].
extern const int32_t g_formatForbidden[4][4];

// The reply texts of the lead negotiation, indexed by REPLY_* (codes.h).
constexpr int32_t REPLY_COUNT = 10;
extern const char g_actorReplies[REPLY_COUNT][100];
extern const char g_actressReplies[REPLY_COUNT][100];

// ASK_DIRECTOR refusals.
constexpr int32_t REFUSE_DIRECTOR_NO_SCREENWRITER = 1;
constexpr int32_t REFUSE_DIRECTOR_UNKNOWN_TEAM = 2;
constexpr int32_t REFUSE_DIRECTOR_WEAK_SCRIPT = 3;
constexpr int32_t REFUSE_DIRECTOR_WEAK_WRITER = 4;
constexpr int32_t REFUSE_DIRECTOR_OUTCLASSES_WRITER = 5;
constexpr int32_t REFUSE_DIRECTOR_OUTCLASSES_FILM = 6;
constexpr int32_t REFUSE_DIRECTOR_GRUDGE = 7;
constexpr int32_t REFUSE_DIRECTOR_BUSY_THIS_WEEK = 8;
constexpr int32_t REFUSE_DIRECTOR_FEE_OVER_Z = 9;
constexpr int32_t REFUSE_DIRECTOR_FEE_OVER_C = 10;
constexpr int32_t REFUSE_DIRECTOR_FEE_OVER_B = 11;

// ASK_ACTOR and ASK_ACTRESS refusals.
constexpr int32_t REFUSE_LEAD_UNKNOWN_TEAM = 0;
constexpr int32_t REFUSE_LEAD_PART_TOO_BIG = 1;
constexpr int32_t REFUSE_LEAD_NOT_STAR_FOR_A = 2;
constexpr int32_t REFUSE_LEAD_NOT_STAR_FOR_B = 3;
constexpr int32_t REFUSE_LEAD_NO_SKILL = 4;
constexpr int32_t REFUSE_LEAD_FILM_TOO_SMALL = 5;
constexpr int32_t REFUSE_LEAD_SCRIPT_TOO_THIN = 6;
constexpr int32_t REFUSE_LEAD_OUTCLASSES_DIRECTOR = 7;
constexpr int32_t REFUSE_LEAD_UNKNOWN_CO_STAR = 8;
constexpr int32_t REFUSE_LEAD_GRUDGE = 9;

// CHECK_FILM_FORMAT refusals.
constexpr int32_t REFUSE_FORMAT_GRADE = 0;
constexpr int32_t REFUSE_FORMAT_DOP = 1;

// ASK_DOP refusals.
constexpr int32_t REFUSE_DOP_UNKNOWN_DIRECTOR = 0;
constexpr int32_t REFUSE_DOP_FILM_TOO_SMALL = 1;
constexpr int32_t REFUSE_DOP_DIRECTOR_OUTCLASSES = 2;
constexpr int32_t REFUSE_DOP_NO_SETTING_SKILL = 3;
constexpr int32_t REFUSE_DOP_BUSY_THIS_WEEK = 4;

// ASK_EDITOR refusals.
constexpr int32_t REFUSE_EDITOR_UNKNOWN_DIRECTOR = 0;
constexpr int32_t REFUSE_EDITOR_OUTCLASSES_FILM = 1;
constexpr int32_t REFUSE_EDITOR_NO_SKILL = 2;
constexpr int32_t REFUSE_EDITOR_MISSING_GENRE = 3;
constexpr int32_t REFUSE_EDITOR_BAD_PUBLICITY = 4;
constexpr int32_t REFUSE_EDITOR_AWARD_WINNER = 5;
constexpr int32_t REFUSE_EDITOR_BUSY_THIS_WEEK = 6;

// ASK_COMPOSER refusals.
constexpr int32_t REFUSE_COMPOSER_UNKNOWN_TEAM = 0;
constexpr int32_t REFUSE_COMPOSER_OUTCLASSES_FILM = 1;
constexpr int32_t REFUSE_COMPOSER_WEAK_GENRES = 2;
constexpr int32_t REFUSE_COMPOSER_WRONG_GENRES = 3;
constexpr int32_t REFUSE_COMPOSER_BUSY_THIS_WEEK = 4;
constexpr int32_t REFUSE_COMPOSER_AWARD_WINNER = 5;
constexpr int32_t REFUSE_COMPOSER_BAD_PUBLICITY = 6;

// The skill sums over the film's genres (those with a level of 1 or more):
// the person's genre skills, the film's levels, and 5 per genre (the largest
// skill sum a person can have for the film).
int32_t SUM_SKILLS_IN_FILM_GENRES(int32_t film, int32_t person);
int32_t SUM_FILM_GENRE_LEVELS(int32_t film);
int32_t MAX_SKILL_SUM_FOR_FILM(int32_t film);

// 1 accepted with the fee booked (development costs), 0 refused.
int32_t ASK_DIRECTOR(int32_t person, int32_t film);
// Always 1, with the fee booked (development costs).
int32_t ASK_SCREENWRITER(int32_t person, int32_t film);

// 1 when the lead agrees to negotiate, 0 refused; nothing is booked. The
// marker file dat\yes.dat makes every lead agree while it exists.
int32_t ASK_ACTOR(int32_t person, int32_t film);
int32_t ASK_ACTRESS(int32_t person, int32_t film);

// The money the person's current offer must reach: askingFee less 5% for each
// point of the offer's share above wantedCut, at most 75% off.
int32_t GET_ASKING_FEE(int32_t person);

// REPLY_YES, REPLY_MORE_MONEY or REPLY_CUT_TOO_LOW for the person's current
// offer; books nothing (the screen books the agreed money). dat\yes.dat makes
// every offer a yes while it exists.
int32_t ANSWER_ACTOR_OFFER(int32_t person, int32_t film);
int32_t ANSWER_ACTRESS_OFFER(int32_t person, int32_t film);

// 1 when the format (FORMAT_*) may be chosen for the film, 0 refused.
int32_t CHECK_FILM_FORMAT(int32_t format, int32_t film);

// 1 accepted with the fee booked (cast and crew costs for the director of
// photography, post-production costs for the editor and composer), 0 refused.
int32_t ASK_DOP(int32_t person, int32_t film);
int32_t ASK_EDITOR(int32_t person, int32_t film);
int32_t ASK_COMPOSER(int32_t person, int32_t film);
