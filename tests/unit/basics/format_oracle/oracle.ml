(* Golden texts of the reference box printer for format_test.cpp: each case below is
   mirrored there with the same format and arguments. Run through gen.sh. *)

let rep n c = String.make n c
let a n = rep n 'a'
let b n = rep n 'b'
let c n = rep n 'c'
let d n = rep n 'd'
let p = Format.asprintf

(* Prints through a fresh buffer formatter, then flushes it. *)
let with_buffer f =
  let buf = Buffer.create 64 in
  let ppf = Format.formatter_of_buffer buf in
  f ppf;
  Format.pp_print_flush ppf ();
  Buffer.contents buf

let pp_ints ppf l = List.iter (fun i -> Format.fprintf ppf "%d;@ " i) l
let ints n = List.init n (fun i -> i * 1234)
let pp_word ppf s = Format.fprintf ppf "@[<hov 2>%s@ %s@]" s s
let pp_greet ppf = Format.fprintf ppf "@[<v 2>hello@ world@]"

(* A list the way the structural printers write one: "[ 1; 2; ]". *)
let pp_list ppf l =
  match l with
  | [] -> Format.fprintf ppf "[]"
  | x :: rest ->
    let elems ppf () =
      Format.fprintf ppf "%d;" x;
      List.iter (fun y -> Format.fprintf ppf "@ %d;" y) rest in
    Format.fprintf ppf "@[<hv %d>[@ @[%a@]%a]@]" 2 elems () (fun ppf n -> Format.pp_print_break ppf n (-2)) 1

let all_bytes = String.init 256 Char.chr

(* Markers that make line ends inside tag "m" write a continuation text, as the tag layer does. *)
let continuation_tags ppf =
  let saved = ref [] in
  let funs = Format.pp_get_formatter_out_functions ppf () in
  let mark_open = function
    | Format.String_tag "m" ->
      saved := Format.pp_get_formatter_out_functions ppf () :: !saved;
      Format.pp_set_formatter_out_functions ppf
        { funs with Format.out_newline = (fun () -> funs.Format.out_string " ...\n" 0 5) };
      ""
    | Format.String_tag s -> "<" ^ s ^ ">"
    | _ -> "" in
  let mark_close = function
    | Format.String_tag "m" ->
      (match !saved with
       | o :: rest -> Format.pp_set_formatter_out_functions ppf o; saved := rest
       | [] -> ());
      ""
    | Format.String_tag s -> "</" ^ s ^ ">"
    | _ -> "" in
  Format.pp_set_formatter_stag_functions ppf
    { (Format.pp_get_formatter_stag_functions ppf ()) with
      Format.mark_open_stag = mark_open; mark_close_stag = mark_close };
  Format.pp_set_mark_tags ppf true

let cases = [
  (* Each box kind just under and just over the margin. *)
  "h_under", (fun () -> p "@[<h>%s@ %s@]" (a 38) (b 39));
  "h_over", (fun () -> p "@[<h>%s@ %s@]" (a 38) (b 40));
  "v_short", (fun () -> p "@[<v 3>%s@ %s@ %s@]" (a 3) (b 3) (c 3));
  "hv_under", (fun () -> p "@[<hv 2>%s@ %s@ %s@]" (a 25) (b 25) (c 26));
  "hv_over", (fun () -> p "@[<hv 2>%s@ %s@ %s@]" (a 25) (b 25) (c 27));
  "hov_under", (fun () -> p "@[<hov 2>%s@ %s@ %s@]" (a 25) (b 25) (c 26));
  "hov_over", (fun () -> p "@[<hov 2>%s@ %s@ %s@]" (a 25) (b 25) (c 27));
  "b_under", (fun () -> p "@[<2>%s@ %s@ %s@]" (a 25) (b 25) (c 26));
  "b_over", (fun () -> p "@[<2>%s@ %s@ %s@]" (a 25) (b 25) (c 27));
  "prefixed_hv_under", (fun () -> p "%s@[<hv 1>%s@ %s@]" (d 10) (a 33) (b 33));
  "prefixed_hv_over", (fun () -> p "%s@[<hv 1>%s@ %s@]" (d 10) (a 33) (b 34));
  (* Nesting. *)
  "nested_fits_inner", (fun () -> p "@[<hv 2>%s@ @[<hv 2>%s@ %s@]@ %s@]" (a 30) (b 10) (c 10) (d 30));
  "nested_breaks_both", (fun () -> p "@[<hv 2>%s@ @[<hv 2>%s@ %s@]@ %s@]" (a 30) (b 30) (c 30) (d 30));
  "nested_hov_in_v", (fun () -> p "@[<v 2>%s:@ @[<hov 4>%a@]@ end@]" "head" pp_ints (ints 25));
  "nested_deep_indent", (fun () -> p "@[<v 30>a@ @[<v 30>b@ @[<v 30>c@ d@]@]@]");
  (* Breaks with offsets. *)
  "break_back_1", (fun () -> p "@[<hv 2>{@ %s;@ %s;@;<1 -2>}@]" (a 30) (b 40));
  "break_back_0", (fun () -> p "@[<hv 2>F (@,%s,@ %s@;<0 -2>)@]" (a 40) (b 40));
  "break_back_fits", (fun () -> p "@[<hv 2>F (@,%s,@ %s@;<0 -2>)@]" "x" "y");
  "break_negative_indent", (fun () -> p "@[<v 0>ab@;<1 -5>cd@ ef@]");
  "break_width_only", (fun () -> p "@[<h>a@;<3>b@;c@]");
  "break_malformed", (fun () -> p "@[<h>a@;<x>b@]");
  (* A box opened past the maximum indentation. *)
  "open_past_68", (fun () -> p "%s@[<hov 2>%s@ %s@]" (a 70) (b 5) (c 5));
  "open_at_68", (fun () -> p "%s@[<hov 2>%s@ %s@]" (a 68) (b 5) (c 5));
  "open_past_68_in_h", (fun () -> p "@[<h>%s@[<hov 2>%s@ %s@]@]" (a 70) (b 5) (c 5));
  "open_past_68_narrow_box", (fun () -> p "%s@[<hov 10>%s@[<hov 0>x@ y@]%s@]" (a 60) (b 9) (c 20));
  "open_past_68_nested", (fun () -> p "@[<hov 2>%s@ %s@[<hv 2>%s@ %s@]@]" (a 40) (b 30) (c 5) (d 5));
  (* Flushes. *)
  "flush_newline_closes", (fun () -> p "@[<v 2>head@ @[<hov 2>item@ item@.tail@ end@]");
  "flush_mid_line", (fun () -> p "%s%!@[<hov 2>%s@ %s@]" (a 30) (b 40) (c 20));
  "flush_at_mid_line", (fun () -> p "%s@?@[<hov 2>%s@ %s@]" (a 30) (b 40) (c 20));
  "extra_close", (fun () -> p "a@]@]b@ c");
  "forced_newline", (fun () -> p "@[<hov 3>abc@\ndef@ ghi@]@\nxyz");
  (* Texts. *)
  "text_line_end", (fun () -> p "@[<hov 2>%s@ %s@ %s@]" (a 30) "abc\ndef" (b 40));
  "text_too_long_hov", (fun () -> p "@[<hov 2>%s@ %s@ %s@]" "x" (a 100) "y");
  "text_too_long_hv", (fun () -> p "@[<hv 2>%s@ %s@ %s@]" "x" (a 100) "y");
  "literal_space_is_text", (fun () -> p "@[<hov 2>%s %s %s@]" (a 30) (b 30) (c 30));
  "magic_size", (fun () -> p "@[<hov 2>%s@ @<2>%s@ %s@]" (a 30) (b 40) (c 6));
  (* b boxes and their special break rule. *)
  "b_moves_left", (fun () -> p "@[<2>%s@[<4>%s@ %s@]@ %s@]" (a 10) (b 30) (c 40) (d 5));
  "b_after_newline", (fun () -> p "@[%s@\n@ %s@]" (a 10) (b 10));
  "b_after_newline_offset", (fun () -> p "@[<2>%s@\n@;<1 -2>%s@]" (a 10) (b 70));
  "b_two_breaks", (fun () -> p "@[%s@ @ %s@]" (a 50) (b 40));
  "b_list", (fun () -> p "@[%a@]" pp_ints (ints 30));
  (* hov filling. *)
  "hov_fill", (fun () -> p "@[<hov 2>[%a]@]" pp_ints (ints 40));
  "hov_fill_cuts", (fun () -> p "@[<hov 0>%a@]" (fun ppf l -> List.iter (fun i -> Format.fprintf ppf "%d,@," i) l) (ints 40));
  (* Structural-printer shapes. *)
  "record_short", (fun () -> p "@[<hv 2>{@ @[<hv 0>M.@,@[<hv 2>a =@ %d;@]@ @[<hv 2>b =@ %d;@]@]@;<1 -2>}@]" 1 2);
  "record_long", (fun () -> p "@[<hv 2>{@ @[<hv 0>M.@,@[<hv 2>a =@ %S;@]@ @[<hv 2>b =@ %a;@]@]@;<1 -2>}@]" (a 40) pp_list [1; 2; 3]);
  "list_short", (fun () -> p "%a" pp_list [1; 2; 3]);
  "list_long", (fun () -> p "%a" pp_list (ints 30));
  "constructor_args", (fun () -> p "@[<hv 2>N.D (@,@[<hv 2>M.C (@,@[<hv 0>%s,@ %s@]@;<0 -2>)@]@;<0 -2>)@]" (a 30) (b 40));
  (* Tags. *)
  "tags_off", (fun () -> p "@[<hov 2>@{<m>a@ b@}@]");
  "tags_default_markers", (fun () -> with_buffer (fun ppf ->
      Format.pp_set_mark_tags ppf true;
      Format.fprintf ppf "@[<hov 2>@{<m>a@ @{<n>b@}@}@{c@}@]"));
  "tags_markers_at_breaks", (fun () -> with_buffer (fun ppf ->
      Format.pp_set_mark_tags ppf true;
      Format.fprintf ppf "@[<hov 2>%s@ @{<t>%s@ %s@}@ %s@]" (a 30) (b 30) (c 30) (d 10)));
  "tags_tag_name_conversion", (fun () -> with_buffer (fun ppf ->
      Format.pp_set_mark_tags ppf true;
      Format.fprintf ppf "@{<%s>x@}" "k"));
  "tags_swap_newline", (fun () -> with_buffer (fun ppf ->
      continuation_tags ppf;
      Format.fprintf ppf "@[<v 0>@[<hov 4>@{<m>%s =@ %s +@ %s@}@]@ @[<hov 4>%s =@ %s +@ %s@]@]"
        "x" (a 40) (b 40) "y" (c 40) (d 40)));
  "tags_swap_newline_nested", (fun () -> with_buffer (fun ppf ->
      continuation_tags ppf;
      Format.fprintf ppf "@[<v 2>@{<m>head@ @{<n>one@ two@}@ three@}@ four@]"));
  (* Conversions. *)
  "S_all_bytes", (fun () -> p "%S" all_bytes);
  "C_classes", (fun () -> p "%C%C%C%C%C%C%C%C%C%C%C%C%C%C" '\'' '"' '\\' '\n' '\t' '\r' '\b' '\000' '\031' '\127' '\128' '\255' 'a' ' ');
  "S_width", (fun () -> p "[%12S|%-12S]" "a\"b" "c'd");
  "floats", (fun () -> p "%f %e %g|%g %g %g %g %g|%f %g" 0.1 0.1 0.1 1e-07 90. 0.5 123456789. 1e20 (-0.0) (-0.0));
  "floats_precision", (fun () -> p "%5.5f|%.12g|%15.15e|%2.2f|%5.5e|%10.3f|%-10.2e|%010.3f|%+.2f"
                            3.14159265 (1. /. 3.) 2.5 0.125 1234.5 (-2.5) 1e10 3.5 2.);
  "floats_nan_inf", (fun () -> p "%f|%e|%g|%5.1f|%-6g|%f|%e|%g" nan nan nan infinity infinity neg_infinity neg_infinity neg_infinity);
  "float_negative_nan", (fun () -> p "%f|%g" (-.nan) (-.nan));
  "ints", (fun () -> p "%d|%i|%5d|%-5d|%05d|%+d|% d|%d|%.3d" 42 (-42) 42 42 (-42) 3 3 min_int 7);
  "ints_unsigned", (fun () -> p "%u|%x|%X|%o|%#x|%#o|%8x|%-8X|" 42 255 255 8 255 8 48879 48879);
  "ints_sized", (fun () -> p "%02lX|%02lX|%ld|%Li|%ni|%lu|%Lx" 10l 255l (-5l) 123456789012L (-7n) 5l 255L);
  "chars_bools_strings", (fun () -> p "%c|%B|%b|%s|%5s|%-5s|%s%,ing" 'x' true false "abc" "ab" "ab" "compil");
  "escapes", (fun () -> p "100%% @@ @%%d a@xb %s@" "s");
  (* %a and %t. *)
  "printer_a", (fun () -> p "@[<hov 2>words:@ %a@ %a@]" pp_word (a 30) pp_word (b 20));
  "printer_t", (fun () -> p "<%t>@[<hv 2>%t@ %t@]" pp_greet pp_greet pp_greet);
  (* Box descriptions. *)
  "box_descriptions", (fun () -> p "@[<hov>%s@ %s@]|@[<3>%s@ %s@]|@[< hv  3 >%s@ %s@]" (a 30) (b 30) (c 30) (d 30) (a 30) (b 30));
  "box_indent_conversion", (fun () -> p "@[<hv %d>%s@ %s@]" 5 (a 40) (b 40));
  (* Several prints on one formatter, then a flush. *)
  "stream", (fun () -> with_buffer (fun ppf ->
      Format.fprintf ppf "@[<hov 2>%s" (a 30);
      Format.fprintf ppf "@ %s" (b 30);
      Format.fprintf ppf "@ %s@]" (c 30);
      Format.fprintf ppf "@.%s@." "next"));
  "std_message_shapes", (fun () -> p "@[<v 5>%s: fatal error %s@]@.@[<hov 2>%s warning:@ %s@]@.@[<v>Internal error: spurious exception during evaluation:@ %s@ Please report@]@."
                             "quillon" (a 80) "quillon" (b 90) "Not_found");
]

let () =
  List.iter (fun (name, f) ->
      let s = f () in
      Printf.printf "== %s\n%d\n%s\n" name (String.length s) s)
    cases
