// Genr_scicos_pro_scope: the Scope block as the kbr Scope viewer, with its axes, titles, time range
// and window taken from the block; with a sample time of its own, in a super block with one input
// port per input and a sample clock. The time scope and the multi-plot graph reuse its pieces.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_scope {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// The pieces of a limit text between "~" separators, blanks kept; an empty text has none.
std::vector<std::string> get_bounds(const std::string& text);
// (minima, maxima); the maximum text is split first.
std::pair<std::vector<std::string>, std::vector<std::string>> get_min_max_bounds(const std::string& min,
                                                                                 const std::string& max);
// The expression "[ a; b ]".
I::code_value row_concat(const std::string& a, const std::string& b);
std::string string_of_int_pair(std::int64_t a, std::int64_t b);
// The "[ min; max ]" pairs of two limit texts; texts that do not pair up stop the translation,
// naming the two arguments.
std::vector<I::code_value> limit_pairs(const Genr_block_types::genr_info& info, const std::string& min_name,
                                       const std::string& max_name, const std::string& min,
                                       const std::string& max);
// The k-th title of the "axes%d" bindings: empty when absent or "%<SignalLabel>".
I::code_value get_axis_title(const Mdl_basics_deep_ast::deep_bindings& bindings, std::int64_t k);
// The window structure "win_s": "xRefresh", "yInterval", then "title" when there are titles to give.
M::parameter_spec window_structure(const std::string& time_range, const std::vector<I::code_value>& intervals,
                                   const std::vector<I::code_value>* titles);
// Counts of scope inputs drive one port block each.
void check_input_count(const Genr_block_types::genr_info& info, std::int64_t n);
// The sampled viewer: input ports "in1" .. "inN", "sample_clock", then the viewer named `name`,
// linked from the last input down to the first, then the clock.
I::code viewer_super_block(const I::host_block_ident& h, const std::string& name, Ast_types::natural n,
                           const std::function<M::instructions(const I::host_block_ident&, const I::code_value&)>& body,
                           const std::string& sample_time);

void entry();
// Reads NumInputPorts, the limits, AxesTitles, TimeRange, Location, then the sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_scope
