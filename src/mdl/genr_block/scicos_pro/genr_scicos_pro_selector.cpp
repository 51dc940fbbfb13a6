// Genr_scicos_pro_selector: the Selector block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_selector.hpp"

#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_selector {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// The registry key and the six argument and parameter names the Selector translation reads.
struct module_values {
  M::registry_key key;
  Ident::ident number_of_dimensions;
  Ident::ident index_mode;
  Ident::ident index_options;
  Ident::ident indices;
  Ident::ident elements;
  Ident::ident output_sizes;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Selector),
                               Ast_types::ident_from_string("NumberOfDimensions"),
                               Ast_types::ident_from_string("IndexMode"),
                               Ast_types::ident_from_string("IndexOptions"),
                               Ast_types::ident_from_string("Indices"),
                               Ast_types::ident_from_string("Elements"),
                               Ast_types::ident_from_string("OutputSizes")};
  return v;
}

// Plain parameter holding one code value.
M::parameter_spec simple(const std::string& name, const I::code_value& v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{v}};
}

// Structure field holding a single code value.
M::parameter_field_spec field(const std::string& name, const I::code_value& v) {
  return {Ident::Ident{name}, {M::Scicos_value{v}}};
}

// Structured parameter whose fields keep the order given.
M::parameter_spec structure(const std::string& name, std::vector<M::parameter_field_spec> fields) {
  return M::Parameter_struct_spec{Ident::Ident{name}, Ulist1::of_list(std::move(fields))};
}

// The structured parameter of an option of dimension `d` ("x" or "y"), for the index item and the
// output-size item of that dimension; none for the options without values.
std::optional<M::parameter_spec> option_parameter(const std::string& d, const std::string& option,
                                                  const std::string& index, const std::string& size) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // option is already prefixed by translate_index_option: "x_startingindex" gives
  // "x_starting_index" with x_si from index and x_osz from size; "x_selectall" and
  // "x_vectorindexport" match no case and give no parameter.
  if (option == d + "_startingindex")
    return structure(d + "_starting_index", {field(d + "_si", tk.code_out_expression(index)),
                                             field(d + "_osz", tk.code_out_expression(size))});
  if (option == d + "_startingindexport")
    return structure(d + "_starting_index_port", {field(d + "_osz", tk.code_out_expression(size))});
  if (option == d + "_vectorindex")
    return structure(d + "_vector_index", {field(d + "_vi", tk.code_out_expression(index))});
  return std::nullopt;
}

// get_items always returns at least one item, so items[0] exists; a single item is reused for the
// second dimension.
const std::string& second_or_first(const std::vector<std::string>& items) {
  return items.size() > 1 ? items[1] : items[0];
}

}  // namespace

// Splits on commas outside parentheses and brackets, keeping blanks: "[1 2],3" gives "[1 2]" and
// "3", "a(1,2)" stays whole, and an empty text gives one empty item.
std::vector<std::string> get_items(const std::string& text) {
  std::vector<std::string> items;
  std::string item;
  int parentheses = 0;
  int brackets = 0;
  for (const char c : text) {
    if (c == ',' && parentheses == 0 && brackets == 0) {
      items.push_back(item);
      item.clear();
      continue;
    }
    if (c == '(') ++parentheses;
    if (c == ')') --parentheses;
    if (c == '[') ++brackets;
    if (c == ']') --brackets;
    item.push_back(c);
  }
  items.push_back(item);
  return items;
}

// Exact match on the Simulink option text, returned as prefix, "_", then the short name: ("y",
// "Select all") gives "y_selectall"; any other text warns and gives nothing.
std::optional<std::string> translate_index_option(const std::string& prefix, const std::string& option) {
  static const std::pair<const char*, const char*> table[] = {
      {"Index vector (dialog)", "vectorindex"},
      {"Index vector (port)", "vectorindexport"},
      {"Select all", "selectall"},
      {"Starting index (dialog)", "startingindex"},
      {"Starting index (port)", "startingindexport"},
  };
  for (const auto& [simulink, name] : table)
    if (option == simulink) return prefix + "_" + name;
  Configuration::warning(Format::asprintf("Unsupported index option in selector: %s", option));
  return std::nullopt;
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // The index text comes from the Indices argument when present, otherwise from the Elements
  // parameter.
  const std::string index_text = tk.exists_argument(info, v.indices) ? tk.get_argument_value_string(info, v.indices)
                                                                     : tk.get_parameter_value_string(info, v.elements);
  // Defaults when arguments are absent: output size "1", one dimension, and "Index vector
  // (dialog)" as the option.
  const std::string size_text =
      tk.exists_argument(info, v.output_sizes) ? tk.get_argument_value_string(info, v.output_sizes) : "1";
  const std::int64_t dimensions =
      tk.exists_argument(info, v.number_of_dimensions)
          ? tk.get_argument_value_int(info, v.number_of_dimensions)
          : 1;
  const std::string options_text = tk.exists_argument(info, v.index_options)
                                       ? tk.get_argument_value_string(info, v.index_options)
                                       : "Index vector (dialog)";
  // IndexMode is read unconditionally; "One-based" gives base 1, "Zero-based" keeps 0, and any
  // other text stops the run.
  const std::string mode = tk.get_argument_value_string(info, v.index_mode);
  std::int64_t base = 0;
  if (mode == "One-based") {
    base = 1;
  } else if (mode != "Zero-based") {
    Say::fatal_error(Format::asprintf("Unsupported base indexing %s in selector", mode));
  }
  const std::vector<std::string> indices = get_items(index_text);
  const std::vector<std::string> sizes = get_items(size_text);
  // Any dimension count other than 1 or 2 warns and falls back to the not-yet-translated block;
  // the index and size items are parsed before this check.
  if (dimensions != 1 && dimensions != 2) {
    Configuration::warning(Format::asprintf("Selector of dimension ``%d'' not supported", dimensions));
    return Genr_scicos_pro_not_yet_translated::genr(h, info);
  }
  const std::vector<std::string> options = get_items(options_text);
  // The option list must hold one option per dimension: "Select all,Index vector (dialog)" passes
  // for two dimensions and fails for one.
  if (static_cast<std::int64_t>(options.size()) != dimensions)
    Say::fatal_error("incompatible index option in Selector");
  const std::optional<std::string> x = translate_index_option("x", options[0]);
  if (!x) return Genr_scicos_pro_not_yet_translated::genr(h, info);
  // For one dimension, y defaults to the dialog index vector.
  std::optional<std::string> y = "y_vectorindex";
  if (dimensions == 2) {
    y = translate_index_option("y", options[1]);
    if (!y) return Genr_scicos_pro_not_yet_translated::genr(h, info);
  }
  // Parameters go out in a fixed order: extractx, the x option structure, the y option structure
  // for two dimensions, extracty, y_vector_index, onebased, then externalActivation.
  M::parameter_specs params{simple("extractx", tk.code_out_expression(*x))};
  if (auto p = option_parameter("x", *x, indices[0], sizes[0])) params.push_back(std::move(*p));
  if (dimensions == 2) {
    // With two dimensions but a single index or size item, y uses the same text as x.
    if (auto p = option_parameter("y", *y, second_or_first(indices), second_or_first(sizes)))
      params.push_back(std::move(*p));
  }
  params.push_back(simple("extracty", tk.code_out_expression(*y)));
  // A y index vector of the dialog sets "y_vector_index" itself.
  if (dimensions == 1 || *y != "y_vectorindex")
    params.push_back(structure("y_vector_index", {field("y_vi", tk.code_out_int(1))}));
  params.push_back(simple("onebased", tk.code_out_int(base)));
  // externalActivation is always zero, and the block is generated directly on h with no super
  // block around it.
  params.push_back(simple("externalActivation", tk.code_zero));
  return Concat_list::list(tk.genr_instructions_for(v.key)(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_selector
