// The seven rival companies (companies 1..7). Once a week every rival film
// moves one step through its stages, crewed and cast from the same 400 people
// the player hires from (the lowest-numbered suitable free person first), and
// each rival may start one new film, as its cash, the year and its strategy
// allow. Costs and takings go into the films' week entries like the player's;
// nothing here touches a company's cash. Rival films get problem weights when
// they start shooting but never draw a problem.
//
// A film or person index outside its table (INDEX_NONE among them) is absent:
// nothing is read or written through it.
#pragma once

#include <cstdint>

#include "game/codes.h"

// Dollars per supporting actor and per extra, by grade; the Rest of Cast
// screen prices the player's cast with them too.
extern const int32_t g_supportingActorFee[4];
extern const int32_t g_extraFee[4];

// The first video order of a rival release by video class, in thousands of
// units.
extern const int32_t g_rivalVideoOrder[5];

// The weekly pass over companies 1..7: each one's films past stage 0 are
// stepped in film-index order, then the company may plan one film. A film
// created in the pass is first stepped by the next call.
void RUN_RIVAL_COMPANIES();

// One week of a rival film: the first step that applies (writer, director,
// development, pre-production, shooting, post-production, release).
void STEP_RIVAL_FILM(int32_t film);

// How many films the company may keep in progress, from its strategy and cash,
// the year and week, and its films past stage 0 (activeFilms).
int32_t RIVAL_FILM_LIMIT(int32_t company, int32_t activeFilms);

// 1 when the company plans a film this week: cash above 200,000,000, at most
// 100 films past stage 0, and fewer films in progress than its limit.
int32_t RIVAL_MAY_START_FILM(int32_t company, int32_t activeFilms);

// Plans a film in g_filmPlan (setting, size, genres, grade, weeks, title) and
// creates it for the company with its news; the film index, or FILM_LIST_END
// when no slot is free (the plan is dropped).
int32_t PLAN_RIVAL_FILM(int32_t company);

// The crew and cast pickers: a free person of the profession, or INDEX_NONE.
// The company is not used. Every list is in person-index order and the first
// candidate wins every tie.
// The first writer whose genre fit allows the film; nobody when none fits.
int32_t PICK_RIVAL_SCREENWRITER(int32_t company, int32_t film);
// The first director who fits, else the one whose first misfit is smallest.
int32_t PICK_RIVAL_DIRECTOR(int32_t company, int32_t film);
// The first director of photography whose skill in the film's setting reaches
// a target drawn for each candidate by the grade, else the most skilled.
int32_t PICK_RIVAL_DOP(int32_t company, int32_t film);
// A lead by the film's total genres, then by shortfall, then by star level;
// on a hit the lead's terms are opened at the asking fee.
int32_t PICK_RIVAL_LEAD_ACTOR(int32_t company, int32_t film);
int32_t PICK_RIVAL_LEAD_ACTRESS(int32_t company, int32_t film);
// The first editor or composer who fits, else the first one free.
int32_t PICK_RIVAL_EDITOR(int32_t company, int32_t film);
int32_t PICK_RIVAL_COMPOSER(int32_t company, int32_t film);

// 1 when the film's grade <= the person's star level <= grade + 2.
int32_t ACTOR_STAR_FITS_GRADE(int32_t film, int32_t person);
int32_t ACTRESS_STAR_FITS_GRADE(int32_t film, int32_t person);
