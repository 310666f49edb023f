// The lot's walk graph: its nodes, the cart track, the heading table, the
// buildings' doors and regions, and the route planner. Pure tables and logic
// with no engine behind them, so the media generator links them too.
#pragma once
