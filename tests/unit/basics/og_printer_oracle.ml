(* Golden layouts for og_printer_test.cpp (LinesTooLongBreak), from the reference box printer:
   the structural layouts written with their own format strings. Run: ocaml og_printer_oracle.ml *)
open Format
let pstr ctx f s = match ctx with 1 | 3 -> fprintf f "@ \"%s\"" s | _ -> fprintf f "\"%s\"" s
let pint ctx f i = match ctx with 3 when i < 0 -> fprintf f " (@,%i@;<0 -2>)" i | 1 | 3 -> fprintf f "@ %i" i | _ -> fprintf f "%i" i
let record ctx f fields =
  (match ctx with 0 | 2 -> fprintf f "%,@[<hv 2>{@ " | _ -> fprintf f "%, {@ ");
  fprintf f "%,@[<hv 0>";
  fprintf f "%,M.@,";
  List.iteri (fun i (n, p) -> if i > 0 then fprintf f "%,@ "; fprintf f "%,@[<hv 2>%s =" n; p 1 f; fprintf f "%,;@]") fields;
  fprintf f "%,@]";
  (match ctx with 0 | 2 -> fprintf f "%,@;<1 -2>}@]" | _ -> fprintf f "%,@;<1 -2>}")
let rec plist p f = function [] -> () | [x] -> fprintf f "%a;" (p 0) x | x :: l -> fprintf f "%a;@ %a" (p 0) x (plist p) l
let list p ctx f l = match l, ctx with
  | [], (0|2) -> fprintf f "[]" | [], _ -> fprintf f "@ []"
  | _, (0|2) -> fprintf f "@[<hv %d>[@ @[%a@]%a]@]" 2 (plist p) l (fun f n -> pp_print_break f n (-2)) 1
  | _ -> fprintf f " [@ @[%a@]%a]" (plist p) l (fun f n -> pp_print_break f n (-2)) 1
let ctor2 ctx f name a b =
  (match ctx with 3 -> fprintf f "%, (@," | 1 -> fprintf f "%,@ " | _ -> ());
  fprintf f "%,@[<hv 2>%s" name;
  fprintf f "%, (@,"; fprintf f "%,@[<hv 0>"; a 2 f; fprintf f "%,,@ "; b 2 f; fprintf f "%,@]"; fprintf f "%,@;<0 -2>)";
  fprintf f "%,@]";
  (match ctx with 3 -> fprintf f "%,@;<0 -2>)" | _ -> ())
let ctor1 ctx f name a =
  (match ctx with 3 -> fprintf f "%, (@," | 1 -> fprintf f "%,@ " | _ -> ());
  fprintf f "%,@[<hv 2>%s" name; a 3 f; fprintf f "%,@]";
  (match ctx with 3 -> fprintf f "%,@;<0 -2>)" | _ -> ())
let out name g = printf "%s\n%s\n=====\n" name (asprintf "%t" g)
let s40 = String.make 40 'x' and t40 = String.make 40 'y'
let () =
  out "record_short" (fun f -> record 0 f ["a", (fun c f -> pint c f 1); "b", (fun c f -> pint c f 2)]);
  out "record_long" (fun f -> record 0 f ["a", (fun c f -> pstr c f s40); "b", (fun c f -> pstr c f t40)]);
  out "list_long" (fun f -> list (fun c f s -> pstr c f s) 0 f [s40; t40]);
  out "record_list_field_long" (fun f -> record 0 f ["l", (fun c f -> list (fun c f s -> pstr c f s) c f [s40; t40])]);
  out "ctor_nested_long" (fun f -> ctor1 0 f "N.D" (fun c f -> ctor2 c f "M.C" (fun c f -> pstr c f s40) (fun c f -> pstr c f t40)));
  out "ctor_field_long" (fun f -> record 0 f ["c", (fun c f -> ctor1 c f "M.E" (fun c f -> pstr c f (s40 ^ t40)))]);
  out "neg_arg_long" (fun f -> ctor2 0 f "M.C" (fun c f -> pstr c f (s40^t40)) (fun c f -> ctor1 c f "M.E" (fun c f -> pint c f (-3))))
