#include "game/news.h"

#include <cstring>

int32_t g_newsTypes[NEWS_CAPACITY];
char g_newsHeadlines[NEWS_CAPACITY][NEWS_HEADLINE_SIZE];
char g_newsBodies[NEWS_CAPACITY][NEWS_BODY_SIZE];
int32_t g_newsCount = 0;
int32_t g_newsThisWeek = 0;

void CLEAR_NEWS() {
    std::memset(g_newsTypes, 0, sizeof(g_newsTypes));
    std::memset(g_newsHeadlines, 0, sizeof(g_newsHeadlines));
    std::memset(g_newsBodies, 0, sizeof(g_newsBodies));
    g_newsCount = 0;
    g_newsThisWeek = 0;
}
