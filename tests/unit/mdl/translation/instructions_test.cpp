// The code model as a whole value: stored in a .mdlo and read back with the same shape and the
// same bits, every truncated or damaged file refused; and its structural printer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "basics/umarshal.hpp"
#include "mdl/translation/instructions_print.hpp"
#include "printer_fixture.hpp"

namespace quillon::test::instructions_test {
namespace {

namespace EA = Mdl_basics_explicit_ast;

// Builds a code value that tests storage at its edges: a Concat root whose left List holds a
// function definition with its own Concat body, that body ending in an empty List, a negative zero
// angle, a NaN zoom, a very small origin coordinate, a mask with absent optional fields, and a
// parameter that holds a nested vector.
I::code sample() {
  const I::Hbi blk{"blk"};
  const I::Hdi scsm{"scsm"};
  // -0.0 == 0.0 holds, so only the signbit check in the round-trip test can tell whether the sign
  // survived storage.
  const double odd = -0.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Built directly rather than through concat, so the empty right List is kept, and reading back
  // must keep that shape too.
  const I::code inner = Concat_list::Concat<I::instruction>{
      list({I::Instantiate_diagram{I::Hdi{"scsm0"}}, I::Set_block_theta{blk, odd}}), list({})};
  const EA::explicit_mask mask{
      Ast_types::Mdl_text{"t"},
      std::nullopt,
      DB::Deep_source_code{Ast_types::Mdl_text{"x=1"}},
      std::nullopt,
      {EA::explicit_mask_parameter{Ident::Ident{"k"}, 0, DB::Deep_mask_parameter_popup{{DB::Item_int{2}}},
                                   Ast_types::Mdl_text{"p"}, EA::Explicit_mask_parameter_eval{Ast_types::Mdl_text{"1"}},
                                   DB::deep_mask_parameter_evaluation::Quote, DB::deep_mask_parameter_enable::Disable,
                                   std::nullopt}},
      {}};
  return Concat_list::Concat<I::instruction>{
      list({I::Define_function{scsm, I::Hfi{"subsystem_1"}, {I::Hi{"a"}}, inner}, I::Set_diagram_zoom{scsm, nan},
            I::Set_block_origin{blk, I::scicos_point{1e-300, -2.5}}}),
      list({I::Mask_block{blk, I::Context_code{I::Matlab_script{Ast_types::Mdl_text{"a = 1;"}}}, mask},
            I::Set_block_parameters{blk,
                                    {I::scicos_block_parameter_binding{
                                         Ident::Ident{"v"}, I::Parameter_value{Box<DB::Deep_vector>(
                                                                DB::Deep_vector{{dint("1"), DB::Deep_bool{true}}})}},
                                     {}}},
            I::Comment{"end"}})};
}

TEST(Mdlo, RoundTripKeepsShapeAndBits) {
  const I::code c = sample();
  const std::string bytes = Umarshal::to_bytes("mdlo", c);
  const I::code back = Umarshal::of_bytes<I::code>("mdlo", bytes, "m.mdlo");
  // The NaN zoom makes the values unequal by ==; the bytes written again are the same bits.
  EXPECT_EQ(Umarshal::to_bytes("mdlo", back), bytes);
  // The root was built as a Concat, so reading it back must not turn it into a List.
  EXPECT_FALSE(back.is_list());
  // Apart from the NaN, the value read back equals the written one, node for node.
  const auto without_nan = [](const I::code& code) {
    return Concat_list::map(
        [](const I::instruction& i) -> I::instruction {
          if (std::holds_alternative<I::Set_diagram_zoom>(i)) return I::Comment{"zoom"};
          return i;
        },
        code);
  };
  EXPECT_EQ(without_nan(back), without_nan(c));
  const auto back_list = Concat_list::list_of_clist(back);
  const auto list = Concat_list::list_of_clist(c);
  const auto& f = std::get<I::Define_function>(back_list.front());
  EXPECT_EQ(f.body, std::get<I::Define_function>(list.front()).body);
  // Element 1 of the function body is the Set_block_theta built with -0.0. signbit tells it apart
  // from +0.0, which == cannot.
  EXPECT_TRUE(std::signbit(std::get<I::Set_block_theta>(Concat_list::list_of_clist(f.body)[1]).theta));
}

TEST(Mdlo, EveryTruncationAndADamagedByteAreRefused) {
  const std::string bytes = Umarshal::to_bytes("mdlo", sample());
  // Every proper prefix must throw, from the empty string up to one byte short. The failing length
  // n is added to the message.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(Umarshal::of_bytes<I::code>("mdlo", bytes.substr(0, n), "m.mdlo"), Umarshal::Error) << n;
  std::string damaged = bytes;
  // Flips bit 0x40 of the middle byte, a change the reader is expected to detect.
  damaged[damaged.size() / 2] ^= 0x40;
  EXPECT_THROW(Umarshal::of_bytes<I::code>("mdlo", damaged, "m.mdlo"), Umarshal::Error);
}

// Constructor names are printed qualified by their module, with the arguments in parentheses.
TEST(InstructionsPrint, QualifiedConstructors) {
  const I::instruction i = I::Set_block_nin{I::Hbi{"blk"}, 3};
  EXPECT_EQ(Format::asprintf("%a", Instructions_print::print_instruction, i),
            "Instructions.Set_block_nin (Instructions.Hbi \"blk\", 3)");
  // A negative argument is put in parentheses, so -3 prints as (-3).
  EXPECT_EQ(Format::asprintf("%a", Instructions_print::print_scicos_font_value, I::Sfv{-3}), "Instructions.Sfv (-3)");
  // A single quote inside a string is printed with a backslash before it.
  EXPECT_EQ(Format::asprintf("%a", Instructions_print::print_code, list({I::Comment{"a'b"}})),
            "Concat_list.List [ Instructions.Comment \"a\\'b\"; ]");
}

}  // namespace
}  // namespace quillon::test::instructions_test
